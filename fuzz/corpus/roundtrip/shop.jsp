<%@ page language="java" import="java.util.*" %>
<%@ taglib uri="/tags/c" prefix="c" %>
<jsp:useBean id="cart" class="shop.Cart" scope="session"/>
<html><body>
<%-- list --%>
<c:forEach items="${cart.items}" var="i"><a href="<%= url("item", i) %>" title='<%= i.getName() %>'>x</a></c:forEach>
<% if (cart.isEmpty()) { %><p>Empty<% } %>
<input type=checkbox <%= checked %>>
<script>var n = <%= cart.size() %>; if (n<2) {}</script>
</body></html>
