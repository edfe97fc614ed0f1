<%@ page language="java" contentType="text/html" %>
<HTML>
<HEAD><TITLE>Counter</TITLE></HEAD>
<BODY QXSSEVTMODEL="TRUE" QXPARAMS="QX1|V,shown,true,page,,NONE,boolean|V,level,1,page,,NONE,byte">
<P>Counter</P>
</BODY>
</HTML>
