<%@ taglib tagdir="/WEB-INF/tags" prefix="t" %>
<P>Price: <t:price amount="12.50" currency="EUR" /></P>
